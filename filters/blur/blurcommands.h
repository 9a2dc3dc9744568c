// The blur family's command handlers: blur, sharpen, strong blur, gaussian
// blur, unsharp mask, flow and the custom filter. Each runs its dialog and
// its image work through the filter-command template; only OK goes on.
#pragma once

class CLumivaneDoc;

namespace blur {

void OnFilterBlur(CLumivaneDoc& doc);
void OnFilterSharpen(CLumivaneDoc& doc);
void OnFilterStrongBlur(CLumivaneDoc& doc);
void OnFilterGaussianBlur(CLumivaneDoc& doc);
void OnFilterUnsharpMask(CLumivaneDoc& doc);
void OnFilterFlowBlur(CLumivaneDoc& doc);
void OnFilterCustom(CLumivaneDoc& doc);

}  // namespace blur
