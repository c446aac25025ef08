/*
 * Checks the include order of a layered source tree by reading the text of its files. A Checker
 * first looks for header paths that occur in more than one game tier, then goes through the
 * sources in sorted order, picks out the quoted includes line by line, works out which tier each
 * lands in and asks Allows about the pair. Both steps add to one list of problems, which Run hands
 * over at the end. Ranks order just model, game and screens; engine, platform and app are handled
 * by name.
 */
#include "tiers/TierIncludes.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <string_view>

namespace tiers {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 3> kGameTiers = {"model", "game", "screens"};  // lowest first

// Returns -1 for engine, platform, app and unknown folders, so a caller must check for that before
// comparing ranks.
int GameRank(std::string_view tier) {
    auto found = std::find(kGameTiers.begin(), kGameTiers.end(), tier);
    return found == kGameTiers.end() ? -1 : static_cast<int>(found - kGameTiers.begin());
}

bool IsTier(std::string_view folder) {
    return GameRank(folder) >= 0 || folder == "engine" || folder == "platform" || folder == "app";
}

// The last line needs two ranked tiers and a strictly lower target: screens (2) may use model (0),
// game (1) may not use screens (2), and platform, with no rank, gets no game tier.
bool Allows(std::string_view from, std::string_view to) {
    if (from == to || to == "engine" || from == "app")
        return true;
    return GameRank(from) >= 0 && GameRank(to) >= 0 && GameRank(to) < GameRank(from);
}

// The path of an #include "..." line, or "" for any other line.
std::string QuotedInclude(std::string_view line) {
    // Moves the start of the view past blanks. It runs before and after the # and again after the
    // word include, since blanks are legal in all three places.
    auto skipBlanks = [&line] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
    };
    skipBlanks();
    if (!line.starts_with('#'))
        return "";
    line.remove_prefix(1);
    skipBlanks();
    if (!line.starts_with("include"))
        return "";
    line.remove_prefix(7);
    skipBlanks();
    if (!line.starts_with('"'))
        return "";
    line.remove_prefix(1);
    size_t end = line.find('"');
    return end == std::string_view::npos ? "" : std::string(line.substr(0, end));
}

// Chooses the wording of a report and does not decide whether there is one. Engine has no rank, so
// an include of model from engine is not called "above".
bool IsAbove(std::string_view to, std::string_view from) {
    return (to == "app" && from != "app") || (GameRank(from) >= 0 && GameRank(to) > GameRank(from));
}

// An empty path has no first element to dereference, hence the test.
std::string FirstPart(const fs::path& path) { return path.begin() == path.end() ? "" : path.begin()->string(); }

std::vector<fs::path> SourceFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    // A tree need not have every tier folder; iterating over a missing one would throw.
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
            files.push_back(entry.path());
    }
    // Directory iteration has no fixed order, so sorting keeps the reports the same from run to
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

class Checker {
public:
    explicit Checker(const fs::path& root) : root_(root), shown_(root.filename()) {}

    std::vector<std::string> Run() {
        FindDoubledHeaders();
        for (const auto& file : SourceFiles(root_)) {
            std::string from = FirstPart(fs::relative(file, root_));
            if (IsTier(from))
                CheckIncludes(file, from);
        }
        // Empties the member, so a Checker is good for one run.
        return std::move(problems_);
    }

private:
    std::string Shown(const fs::path& file) const { return (shown_ / fs::relative(file, root_)).generic_string(); }

    // Keys are paths below the tier folder, so model/play/Points.h and screens/play/Points.h meet
    // at play/Points.h. Tiers go lowest first and emplace keeps the first entry, so the report
    // falls on the higher copy and names the lowest.
    void FindDoubledHeaders() {
        std::map<std::string, std::string> tierOfHeader;
        for (auto tier : kGameTiers) {
            for (const auto& file : SourceFiles(root_ / tier)) {
                if (file.extension() != ".h")
                    continue;
                std::string path = fs::relative(file, root_ / tier).generic_string();
                auto [place, added] = tierOfHeader.emplace(path, std::string(tier));
                if (!added)
                    problems_.push_back(Shown(file) + ": \"" + path + "\" is also a header of " + place->second);
            }
        }
    }

    // The tier an include lands in, or "" for a header that is not ours.
    std::string TierOf(const std::string& included, const fs::path& file, const std::string& where) {
        std::string first = FirstPart(fs::path(included));
        // The existence test spares a subfolder that merely shares a tier's name. Returning the
        // tier afterwards lets the order check run too, so one include can give two problems.
        if (GameRank(first) >= 0 && fs::exists(root_ / included)) {
            problems_.push_back(where + ": \"" + included + "\" names the tier folder; include it as \"" +
                                included.substr(first.size() + 1) + "\"");
            return first;
        }
        if (first == "engine" || first == "platform" || first == "app")
            return first;
        // The including file's own folder comes before the tier roots, as with a compiler's quoted
        // lookup. From engine/Engine.cpp, ../model/play/Points.h resolves to model.
        fs::path besideFile = file.parent_path() / included;
        if (fs::exists(besideFile))
            return FirstPart(fs::relative(fs::weakly_canonical(besideFile), fs::weakly_canonical(root_)));
        for (auto tier : kGameTiers)
            if (fs::exists(root_ / tier / included))
                return std::string(tier);
        return "";
    }

    void CheckIncludes(const fs::path& file, const std::string& from) {
        std::ifstream in(file);
        std::string line;
        // The number advances on skipped lines too, so it matches the line in an editor.
        for (int number = 1; std::getline(in, line); ++number) {
            std::string included = QuotedInclude(line);
            if (included.empty())
                continue;
            std::string where = Shown(file) + ":" + std::to_string(number);
            std::string to = TierOf(included, file, where);
            if (!to.empty() && !Allows(from, to))
                problems_.push_back(where + ": " + from + " includes \"" + included + "\" from " + to +
                                    (IsAbove(to, from) ? ", a tier above it" : ", which it may not use"));
        }
    }

    fs::path root_;
    fs::path shown_;
    std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> FindTierProblems(const std::filesystem::path& sourceRoot) {
    return Checker(sourceRoot).Run();
}

}  // namespace tiers
