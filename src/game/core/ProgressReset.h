#pragma once

// "Reset progress": deletes every stored setting and makes every model that keeps stored data in
// memory (the play history, the imported-song list) read the now empty store again, so the next
// save cannot write the old progress back.
void ResetProgress();
