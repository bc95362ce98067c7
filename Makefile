# make run: install what is missing, build the optimised game and play it
#           (without a display: the headless demo).
# make test: install what is missing, build with sanitizers and run every test.
# make fuzz [SECONDS=60]: build the fuzz targets with clang and libFuzzer and run each for
#           SECONDS; an input that fails is kept in tests/fuzz/corpus/ and replayed by CTest.
# make install PREFIX=DIR: the optimised game with its content and fonts under DIR.
# make deb: a Debian package of the game in build/package/ (warnings are not errors there).
# make reproducible: builds one commit twice in two folders and compares the results.
# make web: the game for the browser in build/web/; make serve-web serves it on 127.0.0.1;
# make test-web: the web build against the native one, and the page in a headless Chromium.
.PHONY: run test deps build-release build-game build-dev deb reproducible bench fuzz format clean install web serve-web test-web

SECONDS ?= 60

GAME := build/release/gassy-street
PREFIX ?= /usr/local

deps:
	@bash scripts/install-deps.sh

build-release: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release

# The game alone: a player who wants to play waits for no test or benchmark.
build-game: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset game

build-dev: deps
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev

run: build-game
	@bash scripts/run-game.sh $(GAME)

test: deps
	@cmake --workflow --preset dev

web:
	@bash scripts/build-web.sh

serve-web: web
	@python3 scripts/serve-web.py

test-web:
	@bash scripts/test-web.sh

install: build-game
	@cmake --install build/release --prefix "$(PREFIX)"

deb: deps
	@cmake --preset package >/dev/null
	@cmake --build --preset package
	@cd build/package && cpack -G DEB

reproducible: deps
	@bash scripts/check-reproducible.sh

fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz
	@bash scripts/run-fuzz.sh build/fuzz $(SECONDS)

bench: build-release
	@build/release/bench/gassy-bench

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf build
