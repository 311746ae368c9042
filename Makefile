# SPDX-License-Identifier: MIT
# Keywright: `make run` builds and opens the program, `make test` builds and runs every test.
# Both first install whatever Debian packages are missing (scripts/install-deps.sh).
BUILD ?= build
JOBS  ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: deps configure build run test bench fuzz art clean

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/app/KeyWr

test: build
	@scripts/run-tests.sh $(BUILD)

bench: build
	@bench/run.sh $(BUILD)

fuzz: deps
	@fuzz/run.sh

art:
	@res/art/make-art.sh

clean:
	rm -rf $(BUILD) build-*
