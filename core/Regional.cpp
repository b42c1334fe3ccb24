/*
 * Fills the two presets by position, so each list must follow the field order of RegionalSettings.
 */
#include "Regional.h"

namespace kalvion {

RegionalSettings RegionalSettings::czech() {
    return {",", "\u00A0", "#\u00A0Kč", "-#\u00A0Kč", 2, "d.M.yyyy", "H:mm:ss"};
}

RegionalSettings RegionalSettings::english() {
    return {".", ",", "#\u00A0Kč", "-#\u00A0Kč", 2, "M/d/yyyy", "h:mm:ss AP"};
}

} // namespace kalvion
