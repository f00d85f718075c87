# Gleitwerk: the entry points.
#   make demo   installs what is missing, builds the program and the demo
#               writer, writes the demo base folder (build/demo) afresh and
#               starts a demo flight in it: the winch launch at Talheim;
#               START=aerotow: by aero-tow from Bergfeld; START=task: the
#               triangle task
#   make fly    the same, but flies build/demo as it stands, with your edits
#               to its start file build/demo/Daten/startinfo.txt (the folder
#               is written only when there is none yet)
#   make test   installs what is missing, builds everything and runs every
#               test
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
START ?=
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: demo fly test deps configure build program clean

deps:
	@./scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) > $(BUILD).configure.log 2>&1 || (cat $(BUILD).configure.log; exit 1)

build: configure
	@cmake --build $(BUILD) -j $(JOBS) -- --no-print-directory

# Only what a flight needs: the program and the demo writer.
program: configure
	@cmake --build $(BUILD) -j $(JOBS) --target gleitwerk gw_demodata -- --no-print-directory

demo: program
	@./scripts/fly.sh $(BUILD) fresh $(START)

fly: program
	@./scripts/fly.sh $(BUILD) keep $(START)

test: build
	@./scripts/run-tests.sh $(BUILD) $(JOBS)

clean:
	rm -rf $(BUILD) $(BUILD).configure.log
