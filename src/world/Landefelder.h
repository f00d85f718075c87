// Out-landing fields: their models and the fields placed at random.
#pragma once

namespace gw {

void LoadOutlandingFieldModels();
void GenerateOutlandingFields();

}  // namespace gw
