#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
namespace ui {

// Builds node trees from our layout files, the files the screens name "SceneShop.csb",
// "ItemShop.csb" and the like.
//
// Names. A name ending in ".csb" stands for the file of the same name ending in ".json"
// ("SceneShop.csb" -> "SceneShop.json", "Popup/Frame.csb" -> "Popup/Frame.json"), looked up
// through the search paths like every other asset; the game keeps these files in its "studio"
// folder, which is one of its search paths. Any other name is looked up as it stands.
//
// The file is one JSON object:
//
//   { "format": "hamcage-layout", "version": 1, "node": NODE }
//
// NODE is an object describing one node and, in "children", the nodes below it (an array of
// NODE, drawn in that order among equal z-orders). Only "type" is required:
//
//   "type"            "node" | "sprite" | "image" | "button" | "text" | "checkbox" |
//                     "loadingbar" | "layout" | "scrollview" | "listview" | "pageview"
//   "name"            text, for lookups (NodeLookup::seekNodeByName)
//   "tag"             integer
//   "position"        [x, y] in the parent's space, design units
//   "anchor"          [x, y]; the default is the kind's (0.5, 0.5 for pictures, texts and
//                     buttons; 0, 0 for nodes, layouts and the views)
//   "size"            [w, h]; pictures, texts, buttons, check boxes and bars keep this size
//                     (their pictures are stretched to it) instead of their picture's or text's
//   "scale"           number, or [x, y]
//   "rotation"        degrees, clockwise
//   "z"               local z-order
//   "visible"         true | false
//   "opacity"         0 to 255
//   "color"           [r, g, b], multiplies what the node shows
//   "flipX", "flipY", "cascadeOpacity", "cascadeColor"   true | false
//   widgets only:     "touchEnabled", "swallowTouches", "propagateTouches", "enabled",
//                     "bright"   true | false
//
// and by type:
//
//   sprite            "image": file
//   image             "image": file; "scale9": bool; "capInsets": [x, y, w, h] (pixels from
//                     the picture's top-left)
//   button            "normal", "pressed", "disabled": files; "scale9"; "capInsets";
//                     "pressedAction": bool; "title": text; "font": font file ("" or absent:
//                     the system font); "fontSize"; "titleColor": [r, g, b]
//   text              "text"; "font"; "fontSize"; "textColor": [r, g, b] or [r, g, b, a];
//                     "hAlign": "left" | "center" | "right"; "vAlign": "top" | "center" |
//                     "bottom"; "area": [w, h]; "outline": {"color": [r, g, b, a], "width": n};
//                     "overflow": "shrink" (a text too large for its area or size is drawn
//                     smaller until it fits; see Label's Overflow)
//   checkbox          "background", "backgroundSelected", "cross", "backgroundDisabled",
//                     "crossDisabled": files; "selected": bool
//   loadingbar        "image": file; "percent": 0 to 100; "direction": "left" | "right";
//                     "scale9"; "capInsets"
//   layout, scrollview, listview, pageview
//                     "clipping": bool; "backgroundColor": [r, g, b] or [r, g, b, a];
//                     "backgroundImage": file; "backgroundScale9": bool;
//                     "backgroundCapInsets": [x, y, w, h]
//   scrollview        "direction": "vertical" | "horizontal" | "both"; "innerSize": [w, h];
//                     "inertia": bool; its children go into its inner container
//   listview          "direction": "vertical" | "horizontal"; "itemsMargin"; "gravity":
//                     "left" | "right" | "center" | "top" | "bottom"; its children (widgets)
//                     are its items, in order
//   pageview          "turnThreshold": distance; its children (widgets) are its pages
//
// Files named by a layout (pictures, fonts) are found through the search paths; one that is
// not there leaves its node without it (the texture cache logs it).
//
// Failures: a file that is missing or empty, is not JSON, or has no "node" object gives null
// and one log line. A node of an unknown type (or without one) is left out, with everything
// below it, with one log line. A member of the wrong kind is ignored.
class LayoutLoader {
public:
    static RefPtr<Node> createNode(const std::string& name);
    // `sourceName` names the text in log lines.
    static RefPtr<Node> createNodeFromString(const std::string& json,
                                             const std::string& sourceName);
    // The file a layout name stands for.
    static std::string layoutFileFor(const std::string& name);
};

}  // namespace ui
}  // namespace engine
