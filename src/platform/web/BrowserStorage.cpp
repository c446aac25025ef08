#include "platform/web/BrowserStorage.h"

#include <emscripten.h>

namespace platform::web {

// Defined in web/js/library_tarvelle.js; proxied to the main thread, where the file system lives.
extern "C" void tarvelle_persist_storage();

void PersistStorage() { tarvelle_persist_storage(); }

}  // namespace platform::web
