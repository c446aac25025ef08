#pragma once

namespace analysis {

// Tunables of the onset detector, with the values it ships with. Seconds are converted to detection
// frames (spectra) at the analyser's hop.
struct OnsetSettings {
    double hopSeconds = 0.01;       // spectra per second: 100
    double windowSeconds = 0.0464;  // 2048 samples at 44.1 kHz; rounded to a power of two
    int bandsPerOctave = 24;
    double minHz = 30.0;
    double maxHz = 17000.0;
    // Samples are in [-1, 1]. Band magnitudes are compressed as log10(1 + magnitudeScale * band).
    float magnitudeScale = 16.0f;
    int diffFrames = 0;               // reference distance in spectra; 0: from the window's overlap
    int maxFilterBands = 3;           // width of the maximum filter across bands on the reference
    double preMaxSeconds = 0.01;      // a peak is the largest value from this long before it...
    double postMaxSeconds = 0.03;     // ...to this long after it
    double preAvgSeconds = 0.08;      // and stands above the mean of this long before it...
    double postAvgSeconds = 0.0;      // ...and this long after it
    float threshold = 1.5f;           // ...by this much (summed log10 rises)
    double combineSeconds = 0.03;     // peaks closer than this to the previous onset are the same onset
    double peakToOnsetSeconds = 0.0;  // added to every peak's time to put it on the attack
    // Threads that share the spectra (the costly part); the caller's own counts as one. The result is
    // the same for any number.
    int spectrumThreads = 1;
};

}  // namespace analysis
