#pragma once

#include <vector>

#include "Codes/Catalogue/Adapter.h"

// The adapters, one file per family of mechanics; Registry.cpp lists them.
namespace catalogue::adapters {

std::vector<const MechanicAdapter*> SlotFilling();    // Drag_Fill, Drag_Fill2, Drag_FillNum
std::vector<const MechanicAdapter*> FreePlacement();  // Drag_Free_NoCopy, _PinBanV5, _CountArea
std::vector<const MechanicAdapter*> Copying();        // Drag_FillNumCopy, Drag_Free_Copy_Tanmi3
std::vector<const MechanicAdapter*> Switching();      // Click_Switch, Click_SwitchV2, Click_SwitchColorV2
std::vector<const MechanicAdapter*> Colouring();      // Print_Color2, Print_Color5, Print_Jump, Print_JumpWithPen
std::vector<const MechanicAdapter*> Linking();        // Link_Single, Link_Single4, Link_Multi
std::vector<const MechanicAdapter*> Drawing();        // DrawingBoard

}  // namespace catalogue::adapters
