/*
 * Draws the daily seed balances of a run as SVG text and, for a PNG, hands that text to the
 * external rsvg-convert program. The highest balance of each currency is found first and rounded
 * up to whole axis steps. The Frame that holds these tops then turns days and seeds into pixels
 * for the axes, the marks and both lines, so it must be complete before anything is drawn. The PNG
 * path writes the SVG next to the target, waits for the converter and then deletes the SVG.
 */
#include "desktop/BalanceChart.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

// POSIX leaves this declaration to the program. The converter is started with the same environment
// as this process.
extern char** environ;

namespace {

// The margins leave a plot of 960 - 80 - 300 = 580 by 540 - 40 - 60 = 440 units.
constexpr double kWidth = 960;
constexpr double kHeight = 540;
constexpr double kLeft = 80;
constexpr double kRight = 300;  // room for the gold axis and the marks' names
constexpr double kTop = 40;
constexpr double kBottom = 60;
constexpr const char* kFreeColour = "#d9822b";
constexpr const char* kGoldColour = "#c9a600";

// One decimal is fine enough for coordinates and keeps the SVG short.
std::string fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Covers what element text needs. Quotes pass through unchanged, so the result does not belong
// inside the single-quoted attributes used here.
std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        out += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string(1, c);
    }
    return out;
}

// A round step for the value axis: 1, 2 or 5 times a power of ten, at most five steps high.
long long axisStep(long long top) {
    for (long long power = 1;; power *= 10) {
        for (long long factor : {1, 2, 5}) {
            if (top <= 5 * factor * power) {
                return factor * power;
            }
        }
    }
}

// Free seeds are read on the left axis, gold seeds (far fewer) on the right one.
struct Frame {
    double plotWidth = kWidth - kLeft - kRight;
    double plotHeight = kHeight - kTop - kBottom;
    int days = 1;
    // Both tops start at 1, so that y() never divides by zero in a run that held no seeds of one
    // kind.
    long long topFree = 1;
    long long topGold = 1;

    // Day 1 lies on the left edge and the last day on the right: over 30 days, 80 and 660. The
    // inner max keeps a run of a single day from dividing by zero.
    double x(int day) const { return kLeft + plotWidth * (day - 1) / std::max(1, days - 1); }
    // SVG counts y downwards, so the share is taken from 1: no seeds lie at 480, the top value at
    // 40.
    double y(long long seeds, bool gold) const {
        const double top = static_cast<double>(gold ? topGold : topFree);
        return kTop + plotHeight * (1.0 - static_cast<double>(seeds) / top);
    }
};

// The next multiple of the step: 730 with step 200 becomes 800. The result still has the same
// step, so the axis drawn from it ends exactly on its highest label.
long long roundedUp(long long top) {
    const long long step = axisStep(top);
    return (top + step - 1) / step * step;
}

void writeAxes(std::ostringstream& svg, const Frame& frame) {
    const double right = kLeft + frame.plotWidth;
    const long long step = axisStep(frame.topFree);
    for (long long value = 0; value <= frame.topFree; value += step) {
        // Text is placed by its baseline, so the extra 4 moves each label down to sit level with
        // its line.
        svg << "<line x1='" << kLeft << "' x2='" << fixed(right) << "' y1='"
            << fixed(frame.y(value, false)) << "' y2='" << fixed(frame.y(value, false))
            << "' stroke='#e0e0e0'/>\n<text x='" << kLeft - 8 << "' y='"
            << fixed(frame.y(value, false) + 4) << "' text-anchor='end' fill='" << kFreeColour
            << "'>" << value << "</text>\n";
    }
    const long long goldStep = axisStep(frame.topGold);
    // Gold gets labels but no grid lines, as its steps need not fall at the same heights as those
    // of the free seeds.
    for (long long value = 0; value <= frame.topGold; value += goldStep) {
        svg << "<text x='" << fixed(right + 8) << "' y='" << fixed(frame.y(value, true) + 4)
            << "' fill='" << kGoldColour << "'>" << value << "</text>\n";
    }
    // About ten labels however long the run: 30 days are labelled every third day, and runs under
    // 20 days on every day.
    for (int day = 1; day <= frame.days; day += std::max(1, frame.days / 10)) {
        svg << "<text x='" << fixed(frame.x(day)) << "' y='" << kHeight - kBottom + 20
            << "' text-anchor='middle'>" << day << "</text>\n";
    }
    // Each axis title is rotated about its own anchor point, so it turns in place.
    svg << "<text x='" << fixed(kLeft + frame.plotWidth / 2) << "' y='" << kHeight - 15
        << "' text-anchor='middle'>day</text>\n"
        << "<text x='20' y='" << fixed(kTop + frame.plotHeight / 2)
        << "' transform='rotate(-90 20 " << fixed(kTop + frame.plotHeight / 2)
        << ")' text-anchor='middle' fill='" << kFreeColour << "'>free seeds held</text>\n"
        << "<text x='" << fixed(right + 50) << "' y='" << fixed(kTop + frame.plotHeight / 2)
        << "' transform='rotate(90 " << fixed(right + 50) << " "
        << fixed(kTop + frame.plotHeight / 2) << ")' text-anchor='middle' fill='" << kGoldColour
        << "'>gold seeds held</text>\n";
}

// The flag picks the colour, the balance and the scale together, so a line cannot be drawn against
// the other currency's axis.
void writeLine(std::ostringstream& svg, const Frame& frame, const std::vector<BalanceDay>& days,
               bool gold) {
    svg << "<polyline fill='none' stroke-width='3' stroke='" << (gold ? kGoldColour : kFreeColour)
        << "' points='";
    for (const BalanceDay& day : days) {
        svg << fixed(frame.x(day.day)) << ","
            << fixed(frame.y(gold ? day.goldBalance : day.freeBalance, gold)) << " ";
    }
    svg << "'/>\n";
}

void writeMarks(std::ostringstream& svg, const Frame& frame, const std::vector<BalanceDay>& days) {
    // Counts over all days and not per day, so that the names form one column at the right without
    // overlapping. They are 14 apart: the third stands at y 40 + 10 + 28 = 78.
    int row = 0;
    for (const BalanceDay& day : days) {
        for (const BalanceDay::Affordable& what : day.affordable) {
            const double x = frame.x(day.day);
            // y() asks whether the price is in gold, hence the negated isNormalCoin: the circle
            // sits at the price on the axis of its own currency.
            svg << "<line x1='" << fixed(x) << "' x2='" << fixed(x) << "' y1='" << kTop
                << "' y2='" << fixed(kTop + frame.plotHeight)
                << "' stroke='#5a8fd6' stroke-dasharray='4 4'/>\n"
                << "<circle cx='" << fixed(x) << "' cy='" << fixed(frame.y(what.price, !what.isNormalCoin))
                << "' r='5' fill='white' stroke-width='2' stroke='"
                << (what.isNormalCoin ? kFreeColour : kGoldColour) << "'/>\n"
                << "<text x='" << fixed(kLeft + frame.plotWidth + 70) << "' y='"
                << fixed(kTop + 10 + 14 * row) << "' font-size='11'>day " << day.day << ": "
                << escape(what.name) << " (" << what.price << ")</text>\n";
            ++row;
        }
    }
}

}  // namespace

std::string BalanceChart::toSvg(const std::vector<BalanceDay>& days) {
    Frame frame;
    // x() places days by number, so the days must run from 1 to the size of the list without gaps.
    frame.days = static_cast<int>(days.size());
    for (const BalanceDay& day : days) {
        frame.topFree = std::max(frame.topFree, day.freeBalance);
        frame.topGold = std::max(frame.topGold, day.goldBalance);
    }
    frame.topFree = roundedUp(frame.topFree);
    frame.topGold = roundedUp(frame.topGold);

    std::ostringstream svg;
    svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << kWidth << "' height='" << kHeight
        << "' font-family='sans-serif' font-size='13'>\n"
        << "<rect width='100%' height='100%' fill='white'/>\n"
        << "<text x='" << kLeft << "' y='24' font-size='16'>Seeds held at the end of each day"
        << "</text>\n";
    writeAxes(svg, frame);
    // SVG paints in document order, so the marks come first and the seed lines are drawn over
    // them.
    writeMarks(svg, frame, days);
    writeLine(svg, frame, days, false);
    writeLine(svg, frame, days, true);
    const double legend = kLeft + frame.plotWidth - 150;
    svg << "<rect x='" << fixed(legend) << "' y='" << kTop + 6
        << "' width='14' height='4' fill='" << kFreeColour << "'/><text x='"
        << fixed(legend + 20) << "' y='" << kTop + 12 << "'>free seeds</text>\n"
        << "<rect x='" << fixed(legend) << "' y='" << kTop + 24
        << "' width='14' height='4' fill='" << kGoldColour << "'/><text x='"
        << fixed(legend + 20) << "' y='" << kTop + 30 << "'>gold seeds</text>\n"
        << "</svg>\n";
    return svg.str();
}

bool BalanceChart::writePng(const std::vector<BalanceDay>& days, const std::string& path,
                            std::string& error) {
    // The suffix is added to the whole name, so chart.png gives chart.png.svg. A file already
    // there is overwritten and later removed.
    const std::string svgPath = path + ".svg";
    {
        // The inner block closes the stream before the converter opens the file.
        std::ofstream out(svgPath, std::ios::binary | std::ios::trunc);
        out << toSvg(days);
        // The flush brings out errors of buffered writes, and it fails as well when the file could
        // not be opened.
        if (!out.flush()) {
            error = "cannot write " + svgPath;
            return false;
        }
    }
    // The paths go to the converter as arguments of their own, never through a shell.
    const char* const argv[] = {"rsvg-convert", "-f", "png", "-o", path.c_str(), svgPath.c_str(),
                                nullptr};
    pid_t child = 0;
    // The program is looked up in PATH. The cast only meets the old signature, as the argument
    // strings are not changed by the call.
    if (posix_spawnp(&child, "rsvg-convert", nullptr, nullptr, const_cast<char* const*>(argv),
                     environ) != 0) {
        error = "rsvg-convert (librsvg2-bin) is not installed";
        return false;
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Removed before the result is judged, so the SVG goes whether or not the drawing succeeded.
    std::error_code ignored;
    std::filesystem::remove(svgPath, ignored);
    // A converter ended by a signal has no exit code, so that is asked first.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "rsvg-convert could not draw " + path;
        return false;
    }
    return true;
}
