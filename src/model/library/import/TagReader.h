#pragma once
#include <string>
#include <vector>

// The title and artist of an audio file from its ID3 version 1 tag, the last 128 bytes: "TAG",
// then 30 bytes of title and 30 of artist, decoded by DecodeTagText with their padding kept.
// Without a tag: the file's name (with its extension, without its folders) twice. When the last
// 128 bytes cannot be read (a file shorter than that, a folder): `path` as given, twice. When
// nothing exists at `path`: an empty list.
std::vector<std::string> ReadTitleNArtist(const std::string& path);
