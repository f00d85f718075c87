#include "flight/AC.h"

namespace gw {

TACRecord ACRecord;

}  // namespace gw
