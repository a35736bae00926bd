# make run   installs what is missing, builds, creates the sample data root and runs the main job on it
# make test  installs what is missing, builds with the sanitizers and runs every test
# make bench builds optimised and runs the benchmarks

JOBS      ?= $(shell nproc)
BUILD     ?= build/release
TESTBUILD ?= build/test
SAMPLE    ?= build/sample

.PHONY: deps run test bench build build-test clean format

deps:
	@scripts/installa-dipendenze.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

build-test: deps
	cmake -S . -B $(TESTBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKAL_SANITIZERS=ON
	cmake --build $(TESTBUILD) -j $(JOBS)

run: build
	$(BUILD)/tools/kal_dati_esempio --radice $(SAMPLE)
	$(BUILD)/apps/calcolo_mensile/kal_calcolo_mensile --radice $(SAMPLE) --anno 2024 --mese 3 1
	$(BUILD)/tools/kal_dati_esempio --radice $(SAMPLE) --riepilogo

test: build-test
	cd $(TESTBUILD) && ctest --output-on-failure -j $(JOBS)

gallery: build
	$(BUILD)/bin/kal_galleria build/gallery

bench: build
	$(BUILD)/bench/bench_archivi

format:
	git ls-files '*.cpp' '*.hpp' | xargs clang-format -i

clean:
	rm -rf build
