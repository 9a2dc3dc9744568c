// JPEG files through libjpeg-turbo. Library errors leave by a long jump:
// the functions that set the jump point hold only plain data, and all state
// that must be released afterwards lives with their callers.
#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "imaging/common/codecs.h"

// After our own types: libjpeg's headers need <cstdio> and define TRUE and
// FALSE only where they are not defined yet.
#include <jpeglib.h>
#include <jerror.h>

namespace ik5 {

namespace {

// More scans than any real progressive file has; a file with more would
// only keep the decoder busy.
constexpr int kMaxScans = 500;

struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

[[noreturn]] void Fail(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<JpegErrors*>(cinfo->err)->jump, 1); }

void OnError(j_common_ptr cinfo) { Fail(cinfo); }

void OnOutputMessage(j_common_ptr) {}

// Warnings that mean the data is damaged or cut short end the reading; the
// harmless ones (an unknown revision, stray bytes between markers) do not.
void OnMessage(j_common_ptr cinfo, int level) {
  if (level >= 0) return;
  switch (cinfo->err->msg_code) {
    case JWRN_ARITH_BAD_CODE:
    case JWRN_BOGUS_PROGRESSION:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_JPEG_EOF:
    case JWRN_MUST_RESYNC:
    case JWRN_NOT_SEQUENTIAL:
    case JWRN_TOO_MUCH_DATA:
      Fail(cinfo);
    default:
      break;
  }
}

void OnProgress(j_common_ptr cinfo) {
  if (cinfo->is_decompressor && reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxScans)
    Fail(cinfo);
}

void InstallErrors(JpegErrors* errors) {
  jpeg_std_error(&errors->manager);
  errors->manager.error_exit = OnError;
  errors->manager.output_message = OnOutputMessage;
  errors->manager.emit_message = OnMessage;
}

struct ReadState {
  jpeg_decompress_struct cinfo;
  JpegErrors errors;
  jpeg_progress_mgr progress;
  PackedImage image;
  JSAMPLE* cmykRow;
};

// One CMYK pixel to blue, green, red. The four inks are stored inverted
// (0 is full ink): the Adobe convention, which nearly every CMYK JPEG
// follows, with the Adobe marker or without it.
void CmykToBgr(const JSAMPLE* cmyk, BYTE* bgr) {
  const unsigned k = cmyk[3];
  for (int c = 0; c < 3; ++c) bgr[2 - c] = BYTE((cmyk[c] * k + 127) / 255);
}

bool Decode(std::FILE* file, long long fileSize, ReadState* s) {
  j_decompress_ptr cinfo = &s->cinfo;
  cinfo->err = &s->errors.manager;
  if (setjmp(s->errors.jump)) return false;
  jpeg_create_decompress(cinfo);
  s->progress.progress_monitor = OnProgress;
  cinfo->progress = &s->progress;
  jpeg_stdio_src(cinfo, file);
  if (jpeg_read_header(cinfo, TRUE) != JPEG_HEADER_OK) return false;
  if (!IsAcceptableImageSize(cinfo->image_width, cinfo->image_height)) return false;
  // Huffman-coded data spends a bit or more on every block of at least one
  // component: a file of fewer bits cannot hold the picture, and is refused
  // before the decoder or the picture reserves memory for it.
  if (!cinfo->arith_code) {
    std::uint64_t fewestBlocks = UINT64_MAX;
    for (int c = 0; c < cinfo->num_components; ++c) {
      const jpeg_component_info& component = cinfo->comp_info[c];
      fewestBlocks = std::min(fewestBlocks, std::uint64_t(component.width_in_blocks) * component.height_in_blocks);
    }
    if (std::uint64_t(fileSize) * 8 < fewestBlocks) return false;
  }
  int bits = 24;
  switch (cinfo->jpeg_color_space) {
    case JCS_GRAYSCALE:
      cinfo->out_color_space = JCS_GRAYSCALE;
      bits = 8;
      break;
    case JCS_YCbCr:
    case JCS_RGB:
      cinfo->out_color_space = JCS_EXT_BGR;
      break;
    case JCS_CMYK:
    case JCS_YCCK:
      cinfo->out_color_space = JCS_CMYK;
      break;
    default:
      return false;
  }
  jpeg_start_decompress(cinfo);
  if (cinfo->output_width != cinfo->image_width || cinfo->output_height != cinfo->image_height) return false;
  if (!NewPackedImage(int(cinfo->output_width), int(cinfo->output_height), bits, &s->image)) return false;
  const bool cmyk = cinfo->out_color_space == JCS_CMYK;
  if (bits == 8) SetGreyTable(s->image.table, 8, false);
  if (cmyk) {
    s->cmykRow = static_cast<JSAMPLE*>(std::malloc(std::size_t(cinfo->output_width) * 4));
    if (!s->cmykRow) return false;
  }
  while (cinfo->output_scanline < cinfo->output_height) {
    BYTE* row = s->image.Row(int(cinfo->output_scanline));
    JSAMPROW target = cmyk ? s->cmykRow : row;
    if (jpeg_read_scanlines(cinfo, &target, 1) != 1) return false;
    if (cmyk) {
      for (JDIMENSION x = 0; x < cinfo->output_width; ++x)
        CmykToBgr(s->cmykRow + 4 * x, row + 3 * x);
    }
  }
  jpeg_finish_decompress(cinfo);
  return true;
}

struct WriteState {
  jpeg_compress_struct cinfo;
  JpegErrors errors;
};

bool Encode(const PackedImage& image, std::FILE* file, bool progressive, int quality, WriteState* s) {
  j_compress_ptr cinfo = &s->cinfo;
  cinfo->err = &s->errors.manager;
  if (setjmp(s->errors.jump)) return false;
  jpeg_create_compress(cinfo);
  jpeg_stdio_dest(cinfo, file);
  cinfo->image_width = JDIMENSION(image.width);
  cinfo->image_height = JDIMENSION(image.height);
  cinfo->input_components = 3;
  cinfo->in_color_space = JCS_EXT_BGR;
  jpeg_set_defaults(cinfo);
  jpeg_set_quality(cinfo, quality, TRUE);
  if (progressive) jpeg_simple_progression(cinfo);
  jpeg_start_compress(cinfo, TRUE);
  while (cinfo->next_scanline < cinfo->image_height) {
    JSAMPROW row = image.Row(int(cinfo->next_scanline));
    if (jpeg_write_scanlines(cinfo, &row, 1) != 1) return false;
  }
  jpeg_finish_compress(cinfo);
  return true;
}

}  // namespace

HGLOBAL LoadJpeg(std::FILE* file, long long fileSize) {
  ReadState state{};
  InstallErrors(&state.errors);
  const bool ok = Decode(file, fileSize, &state);
  jpeg_destroy_decompress(&state.cinfo);
  std::free(state.cmykRow);
  if (!ok) {
    DiscardPackedImage(&state.image);
    return nullptr;
  }
  return state.image.handle;
}

bool SaveJpeg(const PackedImage& image, std::FILE* file, bool progressive, int quality) {
  if (quality < 0 || quality > 100) return false;
  WriteState state{};
  InstallErrors(&state.errors);
  const bool ok = Encode(image, file, progressive, quality, &state);
  jpeg_destroy_compress(&state.cinfo);
  return ok;
}

}  // namespace ik5
