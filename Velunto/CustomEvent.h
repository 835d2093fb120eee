#pragma once

namespace Velunto {

// Names of the navigation events; all of them are raised bubbling.
struct CustomEvent {
  static constexpr const char* ReturnToIndexEvent = "ReturnToIndexEvent";  // a screen's Return
  static constexpr const char* LoadMovie = "LoadMovie";                    // a screen's Next or Prev (MsgEvent, url)
  static constexpr const char* ReturnToHome = "ReturnToHome";              // the menu's Back
  static constexpr const char* ShowLogo = "ShowLogo";
  static constexpr const char* HideLogo = "HideLogo";
};

}  // namespace Velunto
