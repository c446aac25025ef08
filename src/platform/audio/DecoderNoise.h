#pragma once

namespace platform {

// libmpg123, which libsndfile decodes MP3 with, writes notes about damaged or unrecognised data
// straight to the process's standard error ("Note: Trying to resync..."), and offers no way to turn
// them off through libsndfile. While one of these lives, standard error is sent to /dev/null, so a
// command-line tool's own one-line message stands alone. It is process-wide: only for short-lived
// tools that log nothing of their own meanwhile, never for the game.
class DecoderNoiseMuffler {
public:
    DecoderNoiseMuffler();
    ~DecoderNoiseMuffler();
    DecoderNoiseMuffler(const DecoderNoiseMuffler&) = delete;
    DecoderNoiseMuffler& operator=(const DecoderNoiseMuffler&) = delete;

private:
    int savedStderr_ = -1;
};

}  // namespace platform
