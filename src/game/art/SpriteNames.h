#pragma once

// Names of the interface sprites the game draws; the images are made in code at start (see
// art/GameSprites.h) and registered in the renderer's sprite library under these names. A name the
// library lacks draws as a plain quad, so a screen still reads before its art exists.
namespace art::sprite {

// Rounded card and button shapes, drawn nine-sliced so their corners keep their radius at any size.
// The widget builders slice them at kShapeBorderPixels: panels are painted with that corner radius,
// the button pill is painted twice that tall, so its ends are half circles.
inline constexpr float kShapeBorderPixels = 32.0f;
inline constexpr char kPanel[] = "ui/panel";  // filled rounded rectangle, white (tinted)
inline constexpr char kPanelOutline[] = "ui/panel-outline";
inline constexpr char kButton[] = "ui/button";         // pill with a soft top highlight, white
inline constexpr char kCircle[] = "ui/circle";         // filled disc, white
inline constexpr char kRing[] = "ui/ring";             // thin circle, white
inline constexpr char kGlow[] = "ui/glow";             // soft radial glow, additive
inline constexpr char kGradientV[] = "ui/gradient-v";  // white at the top fading to clear below

// Icons, white on clear, tinted by the image colour.
inline constexpr char kStar[] = "icon/star";
inline constexpr char kStarOutline[] = "icon/star-outline";
inline constexpr char kCoin[] = "icon/coin";
inline constexpr char kHeart[] = "icon/heart";
inline constexpr char kGift[] = "icon/gift";
inline constexpr char kMedal[] = "icon/medal";
inline constexpr char kPause[] = "icon/pause";
inline constexpr char kPlay[] = "icon/play";
inline constexpr char kHome[] = "icon/home";
inline constexpr char kReplay[] = "icon/replay";
inline constexpr char kShare[] = "icon/share";
inline constexpr char kClose[] = "icon/close";
inline constexpr char kSettings[] = "icon/settings";
inline constexpr char kMusic[] = "icon/music";
inline constexpr char kFolder[] = "icon/folder";
inline constexpr char kFile[] = "icon/file";            // a page with a folded corner
inline constexpr char kImageFile[] = "icon/image-file";  // a framed picture: hills and a sun
inline constexpr char kTextFile[] = "icon/text-file";    // a page with lines
inline constexpr char kLock[] = "icon/lock";
inline constexpr char kDownload[] = "icon/download";
inline constexpr char kVideo[] = "icon/video";
inline constexpr char kCheck[] = "icon/check";
inline constexpr char kBack[] = "icon/back";
inline constexpr char kSword[] = "icon/sword";    // versus entries
inline constexpr char kTrophy[] = "icon/trophy";  // league, ranks
inline constexpr char kQuest[] = "icon/quest";
inline constexpr char kShop[] = "icon/shop";
inline constexpr char kAvatarFrame[] = "icon/avatar-frame";

// Particle textures (additive).
inline constexpr char kFxDot[] = "fx/dot";      // soft round dot
inline constexpr char kFxSpark[] = "fx/spark";  // thin streak along +x
inline constexpr char kFxStar[] = "fx/star";    // four-pointed twinkle
inline constexpr char kFxRing[] = "fx/ring";    // soft ring

}  // namespace art::sprite
