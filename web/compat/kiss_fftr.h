// kissfft's real-input FFT, as the web build has it: Debian ships kissfft's C code only as a compiled
// library, so this gives the same four names over its header-only form (kissfft.hh). The output is
// kiss_fftr's: nfft/2 + 1 bins, unscaled, DC and Nyquist with no imaginary part.
#pragma once
#include <kissfft/kissfft.hh>

#include <complex>
#include <cstddef>
#include <vector>

struct kiss_fft_cpx {
    float r;
    float i;
};

struct kiss_fftr_state {
    explicit kiss_fftr_state(int nfft)
        : half(static_cast<std::size_t>(nfft / 2), false), packed(static_cast<std::size_t>(nfft / 2)) {}
    kissfft<float> half;  // a complex FFT of nfft/2 points computes the real FFT of nfft
    std::vector<std::complex<float>> packed;
};
using kiss_fftr_cfg = kiss_fftr_state*;

// Only a forward transform of an even size, allocated here, is supported (all the game asks for).
inline kiss_fftr_cfg kiss_fftr_alloc(int nfft, int inverse, void* mem, std::size_t* lenmem) {
    if (nfft < 2 || nfft % 2 != 0 || inverse != 0 || mem != nullptr || lenmem != nullptr) return nullptr;
    return new kiss_fftr_state(nfft);
}

inline void kiss_fftr(kiss_fftr_cfg config, const float* timedata, kiss_fft_cpx* freqdata) {
    config->half.transform_real(timedata, config->packed.data());
    const std::size_t half = config->packed.size();
    freqdata[0] = {config->packed[0].real(), 0.0f};
    freqdata[half] = {config->packed[0].imag(), 0.0f};
    for (std::size_t k = 1; k < half; ++k) freqdata[k] = {config->packed[k].real(), config->packed[k].imag()};
}

inline void kiss_fftr_free(kiss_fftr_cfg config) { delete config; }
