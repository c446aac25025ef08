#pragma once

class MusicListUI;
class SelectorCustomLevel;

// Gives the song list the import's two pieces: its own-music entries (LocalItemUI, opening
// `selector` before a play) and the file picker of its upload buttons, which runs the pick step
// and, for a pick made with `isMoneyUpload` set, takes its price in gold once the importer has
// recorded the file (a cancelled pick or a refused file costs nothing). Call once when the song
// list is built.
void ConnectImport(MusicListUI& list, SelectorCustomLevel* selector);
