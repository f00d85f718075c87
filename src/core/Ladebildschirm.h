// The loading screen, the start transition and the quit dialog.
#pragma once

#include <cstdint>
#include <string>

namespace gw {

void LoadJpgScaled(std::int32_t& Puffer, const std::string& Datei);
void ShowLoadProgress(std::int32_t Prozent);
void StartTransition();
void ShowQuitDialog();
void QuitDialogWait();
void ShowLoadingSceneryMsg();

}  // namespace gw
