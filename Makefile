# Gleitwerk: the two entry points.
#   make demo   installs what is missing, builds, writes the demo base folder
#               and starts a demo flight in it: the winch launch at Talheim;
#               START=aerotow: by aero-tow from Bergfeld; START=task: the
#               triangle task
#   make test   installs what is missing, builds and runs every test
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
START ?=
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: demo test deps configure build clean

deps:
	@./scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) > $(BUILD).configure.log 2>&1 || (cat $(BUILD).configure.log; exit 1)

build: configure
	@cmake --build $(BUILD) -j $(JOBS) -- --no-print-directory

demo: build
	@$(BUILD)/gw_demodata $(BUILD)/demo $(START)
	@cd $(BUILD)/demo/EXE && ../../gleitwerk

test: build
	@./scripts/run-tests.sh $(BUILD) $(JOBS)

clean:
	rm -rf $(BUILD) $(BUILD).configure.log
