/*
 * Shows one hamster's profile: animated picture, editable name, descriptive texts, rank stars and
 * friendliness. create() refuses a hamster the master data lacks, init() adds the common frame,
 * and the first onEnter() runs createView(), which fits the layout to the screen and fills it part
 * by part. Fixed facts come from HamsterData, the name and friendliness from the user's record. A
 * name typed later returns through editBoxTextChanged(), which works on the nameLabel_ that
 * createName() stored.
 */
#include "game/scene/library/HamDetailScene.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/Text.h"
#include "game/data/DataTable.h"
#include "game/data/HamCheekPouchData.h"
#include "game/data/HamsterData.h"
#include "game/platform/AdManager.h"
#include "game/platform/TrackingController.h"
#include "game/scene/common/BackEventController.h"
#include "game/scene/common/FrameLoop.h"
#include "game/scene/library/HamNameEditor.h"
#include "game/scene/library/LibraryConstants.h"
#include "game/scene/library/LibraryScreenFrame.h"
#include "game/ui/MenuController.h"
#include "game/user/PossessingHamsterData.h"
#include "game/user/UserData.h"
#include "game/util/FilePath.h"
#include "game/util/Localization.h"
#include "game/util/StringUtil.h"

using engine::ui::NodeLookup;
using namespace LibraryConstants;

namespace {

engine::ui::Text* setText(engine::Node* root, const char* name, const std::string& text) {
    auto* label = NodeLookup::seekByName<engine::ui::Text>(root, name);
    if (label) {
        label->setFontName(getLocalizedFont());
        label->setString(text);
    }
    return label;
}

void setImage(engine::Node* root, const char* name, const char* picture) {
    if (auto* image = NodeLookup::seekByName<engine::ui::ImageView>(root, name)) {
        image->loadTexture(getFilePath(picture));
    }
}

// Picks a random line by its number, counted from 1. An empty table returns early, since 1 to 0 is
// no range to draw from. The draw happens while the view is built, so the line stays the same for
// the life of the screen.
std::string cheekPouchLine() {
    const DataTable* data = DataTable::getInstance();
    const int count = data->getHamCheekPouchDataSize();
    if (count <= 0) {
        return std::string();
    }
    const HamCheekPouchData* line =
        data->getHamCheekPouchData(engine::Random::uniformInt(1, count));
    return line ? line->text : std::string();
}

}  // namespace

engine::RefPtr<engine::Scene> HamDetailScene::createScene(int hamsterId) {
    engine::RefPtr<HamDetailScene> layer = create(hamsterId);
    if (!layer) {
        return nullptr;
    }
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(layer, kScreenLayerZ, kHamDetailLayerTag);
    return scene;
}

engine::RefPtr<HamDetailScene> HamDetailScene::create(int hamsterId) {
    if (!DataTable::getInstance()->getHamsterData(hamsterId)) {
        engine::log("HamDetailScene: hamster %d is not in the master data; no profile", hamsterId);
        return nullptr;
    }
    engine::RefPtr<HamDetailScene> layer(new HamDetailScene());
    return layer->init(hamsterId) ? layer : nullptr;
}

bool HamDetailScene::init(int hamsterId) {
    if (!Layer::init()) {
        return false;
    }
    hamsterId_ = hamsterId;
    LibraryScreenFrame::addCommonFrame(this, SCREEN_NAME_HAM_DETAIL, TRANSITION_HAM_LIST);
    return true;
}

// Maps friendliness to the bar's fill without ever going backwards: 1 gives 2, 4 gives 8, 5 gives
// 10, 92 gives 97, 93 to 97 all give 98, and from 98 on the bar equals the value. So the bar runs
// ahead of the number from 1 to 97. Nothing is clamped: a value outside 0 to 100 comes out outside
// it as well.
float HamDetailScene::friendlinessPercent(int v) {
    if (v < 5) {
        return static_cast<float>(2 * v);
    }
    if (v < 93) {
        return static_cast<float>(v + 5);
    }
    if (v < 98) {
        return 98.0f;
    }
    return static_cast<float>(v);
}

// --- Building --------------------------------------------------------------------------------

void HamDetailScene::createView() {
    const HamsterData* hamster = DataTable::getInstance()->getHamsterData(hamsterId_);
    engine::RefPtr<engine::Node> layout =
        LibraryScreenFrame::hangLayout(this, kSceneHamDetail, "HamDetailScene");
    if (!hamster || !layout) {
        return;
    }
    fitToScreen(layout.get());
    engine::Node* scroll = NodeLookup::seekNodeByName(layout.get(), kNodeScrollView);
    engine::Node* content = scroll ? NodeLookup::seekNodeByName(scroll, kNodeContent) : nullptr;
    if (!content) {
        engine::log("HamDetailScene: the layout has no \"%s\" in \"%s\"", kNodeContent,
                    kNodeScrollView);
        // Without the scroll content the parts are sought in the whole layout, so a differently
        // nested layout can still be filled.
        content = layout.get();
    }
    setPicture(content, *hamster);
    createName(layout.get());
    setImage(content, kNodeProfileBack, kProfileBack);
    setImage(content, kNodeProfileBase, kProfileBase);
    for (const char* key : kHeadingKeys) {
        // The strings made by formatString() live until the end of the call, long enough for the
        // c_str() pointers passed here.
        setImage(content, formatString(kHeadingNodeFormat, key).c_str(),
                 formatString(kHeadingPictureFormat, key).c_str());
    }
    setTexts(content, *hamster);
    setStars(content, *hamster);
    setFriendliness(content);
}

void HamDetailScene::fitToScreen(engine::Node* layout) {
    engine::Node* footer = NodeLookup::seekNodeByName(layout, kNodeFooter);
    const float d = LibraryScreenFrame::footerShortfall(footer);
    // Only a short screen needs it: the profile scrolls within what is left.
    if (d <= 0.0f) {
        return;
    }
    // All three take the same d: with a shortfall of 60 the footer rises by 60, and the scroll
    // view and the body each lose 60.
    LibraryScreenFrame::raiseFooter(footer, d);
    LibraryScreenFrame::shortenKeepingTop(NodeLookup::seekNodeByName(layout, kNodeScrollView), d);
    LibraryScreenFrame::shortenKeepingTop(NodeLookup::seekNodeByName(layout, kNodeBody), d);
}

void HamDetailScene::setPicture(engine::Node* content, const HamsterData& hamster) {
    auto* picture = NodeLookup::seekByName<engine::Sprite>(content, kNodeHamster);
    if (!picture || hamster.frames.empty()) {
        return;
    }
    // The first frame is set at once, so the picture is right before the loop first changes it.
    // With no frames both steps are skipped and the layout's own picture stays.
    picture->setTexture(getFilePath(formatString(kHamsterFormat, hamster.frames.front().c_str())));
    FrameLoop::run(picture, "Hamster/", hamster.frames, hamster.frameDelay);
}

void HamDetailScene::createName(engine::Node* layout) {
    const PossessingHamsterData* record =
        UserData::getInstance()->getPossessingHamsterData(hamsterId_);
    const std::string name = record ? record->name : std::string();
    nameLabel_ = setText(layout, kNodeName, name);
    engine::Node* plate = NodeLookup::seekNodeByName(layout, kNodeNameBase);
    if (!nameLabel_ || !plate) {
        return;
    }
    // The box has the size of the name plate and goes in beside the label at the same z order;
    // added later, it lies above the label. Without a user record it starts with an empty name.
    engine::RefPtr<engine::ui::EditBox> box =
        HamNameEditor::createEditBox(nameLabel_, plate->getContentSize(), name, this);
    if (box && nameLabel_->getParent()) {
        nameLabel_->getParent()->addChild(box, nameLabel_->getLocalZOrder());
    }
}

void HamDetailScene::setTexts(engine::Node* content, const HamsterData& hamster) {
    setText(content, kNodeKind, hamster.kind);
    setText(content, kNodeBuild, hamster.build);
    setText(content, kNodeCharacter, hamster.personality);
    setText(content, kNodeFavourite, hamster.likes);
    setText(content, kNodeCheekPouch, cheekPouchLine());
}

void HamDetailScene::setStars(engine::Node* content, const HamsterData& hamster) {
    // The cap keeps the loop from seeking stars beyond kRankStars; a rank of 3 shows stars 1 to 3
    // and a rank of 0 none. Stars are only switched on here, so the others keep the visibility the
    // layout gave them.
    const int stars = std::min(hamster.gachaRank, kRankStars);
    for (int k = 1; k <= stars; ++k) {
        if (engine::Node* star =
                NodeLookup::seekNodeByName(content, formatString(kNodeRankFormat, k))) {
            star->setVisible(true);
        }
    }
}

void HamDetailScene::setFriendliness(engine::Node* content) {
    const PossessingHamsterData* record =
        UserData::getInstance()->getPossessingHamsterData(hamsterId_);
    // Without a record the value counts as 0. The text shows v itself, the bar its mapped
    // percentage: at 50 the text reads 50 and the bar stands at 55.
    const int v = record ? record->friendliness : 0;
    if (auto* bar = NodeLookup::seekByName<engine::ui::LoadingBar>(content, kNodeFriendlyBar)) {
        bar->setPercent(friendlinessPercent(v));
    }
    setText(content, kNodeFriendlyText, formatString("%d", v));
}

// --- Renaming --------------------------------------------------------------------------------

void HamDetailScene::editBoxTextChanged(engine::ui::EditBox* editBox, const std::string& text) {
    TrackingController::sendEventTracking(EVENT_HAM_DETAIL_RENAME);
    // createName() makes the box only after finding the label, so nameLabel_ is set when that box
    // reports a change.
    HamNameEditor::rename(hamsterId_, text, nameLabel_, editBox);
}

// --- Lifecycle -------------------------------------------------------------------------------

void HamDetailScene::onEnter() {
    Layer::onEnter();
    TrackingController::sendScreenTracking(SCREEN_HAM_DETAIL, "");
    if (!viewBuilt_) {
        // Set before building: a later onEnter() must not hang a second layout and edit box.
        viewBuilt_ = true;
        createView();
    }
}

void HamDetailScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    AdManager::getInstance()->showFooterBanner(true);
    AdManager::getInstance()->showAdHeaderBackBtnSide(true);
    scheduleUpdate();
}

void HamDetailScene::onExitTransitionDidStart() {
    AdManager::getInstance()->showFooterBanner(false);
    AdManager::getInstance()->showAdHeaderBackBtnSide(false);
    Layer::onExitTransitionDidStart();
}

// Nothing here needs a frame step: FrameLoop runs the picture, and the name changes only on an
// edit.
void HamDetailScene::update(float) {}
