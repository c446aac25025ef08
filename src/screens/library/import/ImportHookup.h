#pragma once

class MusicListUI;
class SelectorCustomLevel;

// Gives the song list the import's two pieces: its own-music entries (LocalItemUI, opening
// `selector` before a play) and the file picker of its upload buttons, which runs the pick step
// and takes the pick's price in gold only when a file was picked with `isMoneyUpload` set (a
// cancelled pick clears it and costs nothing). Call once when the song list is built.
void ConnectImport(MusicListUI& list, SelectorCustomLevel* selector);
