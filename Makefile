# Gleitwerk: the two entry points.
#   make demo   installs what is missing, builds, writes the demo base folder
#               and starts a demo flight in it; START=aerotow launches it by
#               aero-tow from Bergfeld instead of the winch at Talheim
#   make test   installs what is missing, builds and runs every test
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
START ?= winch

.PHONY: demo test deps configure build clean

deps:
	@./scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) > $(BUILD).configure.log 2>&1 || (cat $(BUILD).configure.log; exit 1)

build: configure
	@cmake --build $(BUILD) -j $(JOBS) -- --no-print-directory

demo: build
	@$(BUILD)/gw_demodata $(BUILD)/demo
	@test -f $(BUILD)/demo/Daten/startinfo-$(START).txt || \
	  (echo "no demo start \"$(START)\": START=winch or START=aerotow"; exit 1)
	@cp $(BUILD)/demo/Daten/startinfo-$(START).txt $(BUILD)/demo/Daten/startinfo.txt
	@cd $(BUILD)/demo/EXE && ../../gleitwerk

test: build
	@./scripts/run-tests.sh $(BUILD) $(JOBS)

clean:
	rm -rf $(BUILD) $(BUILD).configure.log
