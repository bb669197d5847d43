# The folder graph: which folder of the repository may include which. This is its one
# home. The build reads it (each folder's include root and the libraries it links, in
# CMakeLists.txt) and checks every include against it (cmake/CheckIncludes.cmake); the
# layers and the table in docs/folders.md are made from it (cmake/FolderGraphDoc.cmake,
# `cmake --build build --target update-folders-doc`), and a test fails when they differ.
# Plain set() commands only, so that a cmake -P script can include it too.

# The folders the graph rules. STATION_FOLDER_USES_<folder> lists the folders <folder> may
# include, itself among them.
set(STATION_RULED_FOLDERS simapi platform crew cargo sound ui station sim checker runner winhost)
set(STATION_FOLDER_USES_simapi simapi)
set(STATION_FOLDER_USES_platform simapi platform)
set(STATION_FOLDER_USES_crew simapi platform crew)
set(STATION_FOLDER_USES_cargo simapi platform cargo)
set(STATION_FOLDER_USES_sound simapi platform sound)
set(STATION_FOLDER_USES_ui simapi platform crew cargo ui)
set(STATION_FOLDER_USES_station simapi platform crew cargo sound ui station)
# sim/, the headless host, never sees the module.
set(STATION_FOLDER_USES_sim simapi platform sim)
# checker/, the installation check: it reads an installation's files with the module's
# own code and the host's readers.
set(STATION_FOLDER_USES_checker simapi platform crew cargo sound ui station sim checker)
# runner/, station-sim: on the headless host; it draws the HUD with the HUD's measures and
# asks the dialogs what their boxes take (ui/, whose interface shows nothing of crew/ or
# cargo/), and runs the checker for `station-sim check`.
set(STATION_FOLDER_USES_runner simapi platform ui sim checker runner)
# winhost/: the stand-in simulator of the Windows build, which runs the runner's code.
set(STATION_FOLDER_USES_winhost simapi platform sim runner winhost)

# Tests, benchmarks and fuzz targets may include any folder, but no private header.
set(STATION_OPEN_FOLDERS tests bench fuzz)

# Headers of sim/ that no other folder may include: the world behind the host's interface
# and the host's operating-system calls.
set(STATION_PRIVATE_HEADERS sim/World.h sim/OsCalls.h)
