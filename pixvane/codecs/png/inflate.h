// The library's own DEFLATE decoder (RFC 1951), used by the PNG reader.
//
// Infl_Run decodes a complete compressed stream held in memory and hands
// every output byte, in order and exactly once, to the sink. The sink answers
// 0 to go on, 1 when it has all it wants (decoding stops with success) or a
// negative code, which stops decoding and becomes the result. Every malformed
// stream ends in a clean error: ImgErr_Invalid for invalid block types, codes,
// code lengths, repeats and distances that reach before the data written,
// ImgErr_Read when the input ends before the final block does. Nothing is
// kept from one call to the next.
#pragma once

#include "imgcodec.h"

typedef int32_t (*InflSinkFn)(void *aCtx, const uint8_t *aData, size_t aLen);

// aLimit caps the total output (beyond it the stream counts as bad data).
int32_t Infl_Run(const uint8_t *aIn, size_t aLen, InflSinkFn aSink, void *aCtx,
                 uint64_t aLimit = UINT64_MAX);
// The same after the two-byte zlib header (RFC 1950); the trailer is not read.
int32_t Infl_Run_Zlib(const uint8_t *aIn, size_t aLen, InflSinkFn aSink, void *aCtx,
                      uint64_t aLimit = UINT64_MAX);

// The input in pieces: answers true with the next piece (which may be
// empty), false when there are no more. Each piece stays readable until
// decoding ends.
typedef bool (*InflMoreFn)(void *aCtx, const uint8_t **aData, size_t *aLen);
// Infl_Run_Zlib over the stream that the pieces make when joined, without
// joining them (the zlib header may lie across pieces as any other bits).
int32_t Infl_Run_Zlib_Pieces(InflMoreFn aMore, void *aMoreCtx, InflSinkFn aSink, void *aCtx,
                             uint64_t aLimit = UINT64_MAX);
