/*
 * Builds the pages of a pager over one hamster's seen actions and handles what the player does on
 * them. createWithParam() fixes the hamster and the first action; initView(), prevView() and
 * nextView() then choose a number and leave the building to createView(). Each complete page
 * carries its data row as user data, and numberOf() and onDisplay() read it back to learn which
 * action a page shows. Share buttons hand the post to SocialBridge, and a finished tweet returns
 * through onSNSComplete() while the popup is registered with MessageManager, between onEnter() and
 * onExit().
 */
#include "game/popup/ActionDetailPopup.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/Text.h"
#include "game/data/DataTable.h"
#include "game/data/HamsterActionListData.h"
#include "game/platform/MessageManager.h"
#include "game/platform/PlatformConstants.h"
#include "game/platform/SocialBridge.h"
#include "game/platform/TrackingController.h"
#include "game/user/UserData.h"
#include "game/user/UserDataKeys.h"
#include "game/util/AudioManager.h"
#include "game/util/Config.h"
#include "game/util/FilePath.h"
#include "game/util/Localization.h"
#include "game/util/StringUtil.h"

using engine::ui::NodeLookup;

namespace {

constexpr const char* kLayout = "PopupActionDetail.csb";
constexpr const char* kHamsterFormat = "Hamster/%s";
constexpr const char* kTwitterBonusPicture = "Common/icon_tw_bonus.png";
// Matches the text nodes txt_desc_1 to txt_desc_3 that createView() looks up.
constexpr int kDescriptionLines = 3;
// Selects the config entry "post_string_4" in snsText().
constexpr int kSnsTextNumber = 4;
// Codes handed to SocialBridge with each post. Twitter's comes from PlatformConstants instead, and
// onSNSComplete() goes by the network type, not by the code.
constexpr int kRequestCodeFacebook = 101;
constexpr int kRequestCodeLine = 102;
constexpr int kRequestCodeInstagram = 104;

int actionCount(int hamsterId) {
    return static_cast<int>(
        DataTable::getInstance()->getHamsterActionListDataList(hamsterId).size());
}

bool isSeen(int hamsterId, int number) {
    return UserData::getInstance()->getHamsterActionDataListStatus(hamsterId, number);
}

// Walks from `number` by `step` through 1..count, wrapping, to the first seen action; at most
// one lap, so a number outside the catalogue or a catalogue with nothing seen ends the walk.
int walkToSeen(int hamsterId, int number, int step) {
    // With an empty catalogue the modulo in wrap would divide by zero, so the walk stops here and
    // gives the number back.
    const int count = actionCount(hamsterId);
    if (count <= 0) {
        return number;
    }
    // Maps any integer onto 1..count. Adding count before the second modulo handles negative
    // remainders, and a remainder of 0 stands for the last action: with count 5, 6 becomes 1, 0
    // becomes 5 and -1 becomes 4.
    auto wrap = [count](int n) {
        const int r = ((n % count) + count) % count;
        return r == 0 ? count : r;
    };
    // With count 5 and actions 1 and 4 seen, going forward from 4 tries 5, which is unseen, wraps
    // to 1 and stops there. Going back from 4 tries 3 and 2 and also ends at 1.
    int candidate = wrap(number + step);
    for (int steps = 0; steps < count && candidate != number && !isSeen(hamsterId, candidate);
         ++steps) {
        candidate = wrap(candidate + step);
    }
    // The loop can also end by running out of steps on an unseen action; the starting number is
    // returned then, so an unseen candidate is not handed out.
    return candidate == number || isSeen(hamsterId, candidate) ? candidate : number;
}

// Looked up at the moment of the tap, under the service's name. A null from the config becomes
// empty text, which still goes through replaceSNSMessage().
std::string snsText(const char* service) {
    const std::string key = formatString("post_string_%d", kSnsTextNumber);
    const char* text = Config::getInstance()->getString("sns", service, key.c_str(), nullptr);
    return replaceSNSMessage(text ? text : "");
}

// Returns null when the layout has no such button; callers then skip attaching a listener.
engine::ui::Button* pressZoomButton(engine::Node* layout, const char* name) {
    auto* button = NodeLookup::seekByName<engine::ui::Button>(layout, name);
    if (button) {
        button->setPressedActionEnabled(true);
    }
    return button;
}

// The data may spell a line break as a backslash followed by "n". Those two characters become a
// real newline first, so both spellings split the text.
std::vector<std::string> descriptionLines(const std::string& description) {
    return splitUtil(replaceString(description, "\\n", "\n"), '\n');
}

}  // namespace

engine::RefPtr<ActionDetailPopup> ActionDetailPopup::createWithParam(int hamsterId, int number) {
    // Checked before anything is created, so an unknown hamster or action number costs only a log
    // line.
    if (!DataTable::getInstance()->getHamsterActionListData(hamsterId, number)) {
        engine::log("ActionDetailPopup: hamster %d has no action %d; no detail", hamsterId, number);
        return nullptr;
    }
    engine::RefPtr<ActionDetailPopup> popup(new ActionDetailPopup());
    // Set before init(), because initView() and createView() read both fields. A failing init()
    // also gives the caller null.
    popup->hamsterId_ = hamsterId;
    popup->number_ = number;
    return popup->init() ? popup : nullptr;
}

int ActionDetailPopup::nextSeenNumber(int hamsterId, int number) {
    return walkToSeen(hamsterId, number, 1);
}

int ActionDetailPopup::prevSeenNumber(int hamsterId, int number) {
    return walkToSeen(hamsterId, number, -1);
}

int ActionDetailPopup::seenCount(int hamsterId) {
    int seen = 0;
    // Numbers start at 1, so the count itself is included.
    for (int number = 1, count = actionCount(hamsterId); number <= count; ++number) {
        seen += isSeen(hamsterId, number) ? 1 : 0;
    }
    return seen;
}

// Gives 0, which is no valid action number, for a null page and for the empty page createView()
// returns on failure.
int ActionDetailPopup::numberOf(const engine::Node* page) {
    const auto* action =
        page ? static_cast<const HamsterActionListData*>(page->getUserData()) : nullptr;
    return action ? action->number : 0;
}

// --- Pages -----------------------------------------------------------------------------------

engine::RefPtr<engine::ui::Layout> ActionDetailPopup::createView(int number) {
    engine::RefPtr<engine::ui::Layout> page = engine::ui::Layout::create();
    const HamsterActionListData* action =
        DataTable::getInstance()->getHamsterActionListData(hamsterId_, number);
    engine::RefPtr<engine::Node> layout = engine::ui::LayoutLoader::createNode(kLayout);
    // The pager still gets a page object, but an empty one without user data; lastBuilt_ keeps its
    // earlier value.
    if (!action || !layout) {
        engine::log("ActionDetailPopup: no page for action %d of hamster %d", number, hamsterId_);
        return page;
    }
    lastBuilt_ = layout.get();
    bindClose(layout.get());
    if (auto* picture = NodeLookup::seekByName<engine::ui::ImageView>(layout.get(), "img_ham")) {
        picture->loadTexture(getFilePath(formatString(kHamsterFormat, action->seenImage.c_str())));
    }
    if (auto* text = NodeLookup::seekByName<engine::ui::Text>(layout.get(), "txt_no")) {
        text->setFontName(getLocalizedFont());
        // Padded to three digits: action 7 shows as "007".
        text->setString(formatString("%03d", action->number));
    }
    const std::vector<std::string> lines = descriptionLines(action->description);
    // Lines beyond the third are dropped. With fewer lines, the remaining text nodes keep what the
    // layout file gave them.
    for (int i = 0; i < kDescriptionLines && i < static_cast<int>(lines.size()); ++i) {
        const std::string name = formatString("txt_desc_%d", i + 1);
        if (auto* text = NodeLookup::seekByName<engine::ui::Text>(layout.get(), name)) {
            text->setFontName(getLocalizedFont());
            text->setString(lines[i]);
        }
    }
    bindShares(layout.get(), *action);
    // The mark's words are drawn in the player's language.
    if (auto* bonus = NodeLookup::seekByName<engine::ui::ImageView>(layout.get(), "img_get")) {
        bonus->loadTexture(getFilePath(kTwitterBonusPicture));
    }
    // Read while the page is built, so it covers pages made after the flag was stored; those
    // already built are handled by onSNSComplete().
    if (engine::SettingsStore::getInstance()->getBoolForKey(UserDataKeys::IS_SNS_TWITTER_POSTED,
                                                            false)) {
        hideTwitterBonus(layout.get());
    }
    // The outer page starts out empty, so it takes its size from the loaded layout.
    page->setContentSize(layout->getContentSize());
    page->addChild(layout);
    // The pager recognises the same action on two pages by this row.
    page->setUserData(const_cast<HamsterActionListData*>(action));
    return page;
}

void ActionDetailPopup::bindClose(engine::Node* layout) { bindCloseButton(layout, "btn_close"); }

void ActionDetailPopup::bindShares(engine::Node* layout, const HamsterActionListData& action) {
    // Resolved once per page and copied into the listeners. They capture neither the popup nor the
    // row, so a tap needs only the path.
    const std::string picture = engine::FileUtils::getInstance()->fullPathForFilename(
        getFilePath(formatString(kHamsterFormat, action.seenImage.c_str())));
    if (engine::ui::Button* button = pressZoomButton(layout, "btn_ig")) {
        button->addClickEventListener([picture](engine::Ref*) {
            TrackingController::sendEventTracking(EVENT_ACTION_SNS_INSTAGRAM);
            AudioManager::getInstance()->playSE(SE_ON_BTN);
            // The picture is one of the app's packaged files and not a movie, hence true and
            // false.
            SocialBridge::postInstagram(picture, true, false, kRequestCodeInstagram);
        });
    }
    if (engine::ui::Button* button = pressZoomButton(layout, "btn_fb")) {
        button->addClickEventListener([picture](engine::Ref*) {
            TrackingController::sendEventTracking(EVENT_ACTION_SNS_FACEBOOK);
            AudioManager::getInstance()->playSE(SE_ON_BTN);
            SocialBridge::postFaceBook(snsText("facebook"), picture, kRequestCodeFacebook);
        });
    }
    if (engine::ui::Button* button = pressZoomButton(layout, "btn_line")) {
        button->addClickEventListener([](engine::Ref*) {
            TrackingController::sendEventTracking(EVENT_ACTION_SNS_LINE);
            AudioManager::getInstance()->playSE(SE_ON_BTN);
            // postLine() takes no picture, so only the text is shared.
            SocialBridge::postLine(snsText("line"), kRequestCodeLine);
        });
    }
    if (engine::ui::Button* button = pressZoomButton(layout, "btn_tw")) {
        // Its usage event and the day's bonus follow the platform's report of the post.
        button->addClickEventListener([picture](engine::Ref*) {
            AudioManager::getInstance()->playSE(SE_ON_BTN);
            SocialBridge::postTwitter(snsText("twitter"), picture,
                                      PlatformConstants::REQUEST_CODE_TWITTER_ACTION);
        });
    }
}

// Accepts a null layout and a layout without the mark, so onSNSComplete() can pass whatever it
// finds.
void ActionDetailPopup::hideTwitterBonus(engine::Node* layout) {
    if (engine::Node* bonus = layout ? NodeLookup::seekNodeByName(layout, "img_get") : nullptr) {
        bonus->setVisible(false);
    }
}

engine::RefPtr<engine::ui::Layout> ActionDetailPopup::initView() { return createView(number_); }

// numberOf() takes the starting point from the given page, not from number_, which stays at the
// action the popup was opened with. If no other action is seen, the same action's page is built
// again.
engine::RefPtr<engine::ui::Layout> ActionDetailPopup::prevView(engine::ui::Layout* layout) {
    return createView(prevSeenNumber(hamsterId_, numberOf(layout)));
}

engine::RefPtr<engine::ui::Layout> ActionDetailPopup::nextView(engine::ui::Layout* layout) {
    return createView(nextSeenNumber(hamsterId_, numberOf(layout)));
}

void ActionDetailPopup::onDisplay(engine::ui::Layout* layout) {
    const auto* action =
        layout ? static_cast<const HamsterActionListData*>(layout->getUserData()) : nullptr;
    // An empty page has no row and clears nothing. The new mark is stored under the row's entryId,
    // not under its number within the hamster.
    if (action) {
        UserData::getInstance()->setHamsterActionDataListStatusNew(action->entryId, false);
    }
}

// One page per seen action, counted afresh on each call.
int ActionDetailPopup::pageNum() { return seenCount(hamsterId_); }

void ActionDetailPopup::onSNSComplete(_snsType type, int) {
    // Only a tweet carries a bonus. The request code is ignored, so a tweet posted from another
    // popup removes the marks here too.
    if (type != SNS_TYPE_TWITTER) {
        return;
    }
    // The pager builds the neighbours after the page on screen, so the page built last is
    // seldom the one the player looks at: every page built so far loses its mark.
    hideTwitterBonus(lastBuilt_);
    CustomPageView* pages = getPageView();
    // Without a page view the count is 0 and the loop does not run.
    for (int page = 0, count = pages ? pages->getPageCount() : 0; page < count; ++page) {
        hideTwitterBonus(itemLayout(page));
    }
}

// --- Lifecycle -------------------------------------------------------------------------------

void ActionDetailPopup::onEnter() {
    PagerPopup::onEnter();
    TrackingController::sendScreenTracking(SCREEN_ACTION_DETAIL_POP, "");
    // Paired with the removal in onExit(): completions are to reach the popup only while it is on
    // stage.
    MessageManager::getInstance()->addObserver(this);
}

void ActionDetailPopup::onExit() {
    // Undoes onEnter() in reverse order, leaving the observer list before the base class takes the
    // popup down.
    MessageManager::getInstance()->removeObserver(this);
    PagerPopup::onExit();
}
