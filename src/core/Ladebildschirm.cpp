#include "core/Ladebildschirm.h"

// Entry points with their final signatures; filled by the code that owns them.
namespace gw {

void LoadJpgScaled(std::int32_t&, const std::string&) {}
void ShowLoadProgress(std::int32_t) {}
void StartTransition() {}
void ShowQuitDialog() {}
void QuitDialogWait() {}
void ShowLoadingSceneryMsg() {}

}  // namespace gw
