# make run: install what is missing, build the optimised game and play it
#           (without a display: the headless demo).
# make test: install what is missing, build with sanitizers and run every test.
.PHONY: run test deps build-release build-dev bench format clean install

GAME := build/release/gassy-street
PREFIX ?= /usr/local

deps:
	@bash scripts/install-deps.sh

build-release: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release

build-dev: deps
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev

run: build-release
	@bash scripts/run-game.sh $(GAME)

test: deps
	@cmake --workflow --preset dev

# make install PREFIX=DIR: the optimised game with its content and fonts under DIR.
install: build-release
	@cmake --install build/release --prefix "$(PREFIX)"

bench: build-release
	@build/release/bench/gassy-bench

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf build
