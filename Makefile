# SPDX-License-Identifier: MIT
# Keywright: `make run` builds and opens the program, `make test` builds and runs every test.
# Each target first installs the Debian packages it needs and are missing
# (scripts/install-deps.sh): run brings only what building and running need, test adds the
# test tools, bench the benchmark tools, fuzz clang, package the packaging tools.
BUILD ?= build
JOBS  ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: run test bench fuzz package art clean

# Installs the packages of the purposes given, configures and builds.
define build_for
	@scripts/install-deps.sh $(1)
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)
endef

run:
	$(call build_for,build)
	$(BUILD)/app/KeyWr

# KW_PACKAGE_TEST=1 adds the package build and lintian (slow), and their tools.
test:
	$(call build_for,build test $(if $(filter 1,$(KW_PACKAGE_TEST)),package))
	@scripts/run-tests.sh $(BUILD)

bench:
	$(call build_for,build bench)
	@bench/run.sh $(BUILD)

fuzz:
	@scripts/install-deps.sh build fuzz
	@fuzz/run.sh

# keywright_<version>_<arch>.deb in the build folder.
package:
	$(call build_for,build package)
	@cd $(BUILD) && cpack -G DEB

art:
	@res/art/make-art.sh

clean:
	rm -rf $(BUILD) build-*
