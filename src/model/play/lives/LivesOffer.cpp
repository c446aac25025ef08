/*
 * Decides the outcome of each lives button from plain values and builds the dialog texts. It
 * changes no cash or lives, so acting on the returned outcome is left to the caller.
 */
#include "play/lives/LivesOffer.h"

#include "text/StringDictionary.h"

CashOffer DecideCashOffer(bool livesFull, int32_t gold, int32_t price) {
    if (livesFull)
        return CashOffer::LivesFull;
    // Cash equal to the price is enough: 500 against 500 buys.
    if (gold < price)
        return CashOffer::NotEnoughCash;
    return CashOffer::Bought;
}

VideoOffer DecideVideoOffer(bool livesFull, bool videoReady) {
    if (livesFull)
        return VideoOffer::LivesFull;
    return videoReady ? VideoOffer::ShowVideo : VideoOffer::NoVideo;
}

std::string GetCashBoughtMessage() {
    return StringDictionary::STRING_108() + " + " + std::to_string(kLivesForCash) +
           StringDictionary::STRING_083();
}

std::string GetVideoRewardMessage() {
    return " + " + std::to_string(kLivesForVideo) + StringDictionary::STRING_083();
}
