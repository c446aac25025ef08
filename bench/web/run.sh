#!/usr/bin/env bash
# The web build's figures (figures.mjs): builds build/web, then measures in headless Chromium.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
scripts/web --build-only
if [ ! -d web/test/node_modules/playwright-core ]; then
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --prefix web/test --no-audit --no-fund --silent
fi
node bench/web/figures.mjs build/web/site bucket "$@"
