# Entry points: `make test` (sanitized build, every test; `make test-build` only builds),
# `make bench` (optimised benchmarks), `make fuzz` (clang and libFuzzer with the sanitizers,
# each fuzz target for FUZZ_SECONDS), `make run` (optimised designer, started at once).
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: test test-build bench fuzz run setup clean

setup:
	@tools/setup.sh

test: test-build
	@tools/run-tests.sh build/test

test-build: setup
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTD_SANITIZE=ON
	cmake --build build/test -j $(JOBS)

bench: setup
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTD_SANITIZE=OFF -DTD_BENCH=ON
	cmake --build build/bench -j $(JOBS) --target benchmarks
	@for b in build/bench/bench/bench_*; do [ -x "$$b" ] && "$$b" || exit 1; done

fuzz: setup
	cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang-14 \
	  -DCMAKE_CXX_COMPILER=clang++-14 -DTD_SANITIZE=ON -DTD_FUZZ=ON -DTD_TESTS=OFF
	cmake --build build/fuzz -j $(JOBS) --target fuzz_targets
	@tools/run-fuzz.sh build/fuzz $(FUZZ_SECONDS)

# The designer beside its driver folder, its shipped settings and tips, in build/run.
run: setup
	cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=Release -DTD_SANITIZE=OFF -DTD_TESTS=OFF
	cmake --build build/run -j $(JOBS)
	build/run/terminal_designer $(ARGS)

clean:
	rm -rf build

# The component host with its tools and controls, optimised, in build/run: each component
# registers itself in build/run/components/registry.ini as it is linked. ARGS may name the
# host's settings file.
HOST_COMPONENTS ?= Satchel docs_viewer_addin
# The catalogue control.
HOST_COMPONENTS += objshelf_addin
# The driver update tool.
HOST_COMPONENTS += pkg_download_addin
.PHONY: run-host
run-host: setup
	cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=Release -DTD_SANITIZE=OFF -DTD_TESTS=OFF
	cmake --build build/run -j $(JOBS) --target td_component_host $(HOST_COMPONENTS)
	build/run/td_component_host $(ARGS)
