#pragma once
#include <filesystem>

namespace engine {

// Facts about the running application that the platform knows and the game asks for.
class Application {
public:
    // The folder where the game keeps its files between runs (the data folder). Empty until the
    // platform sets it at start; callers that write files refuse to while it is empty.
    static std::filesystem::path GetPersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path folder);
};

}  // namespace engine
