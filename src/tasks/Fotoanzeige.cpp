#include "tasks/Fotoanzeige.h"

namespace gw {

void ShowPhotos() {}

}  // namespace gw
