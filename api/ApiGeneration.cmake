# Generates, at build time, what a user program sees of the API from the one
# table api/ekapi.toml: the C header, the FORTRAN 90 module source and the
# FORTRAN 77 include file; and the export layer that defines each routine and
# traces its calls. An edit of the table or of the generator
# regenerates them; an output whose text did not change keeps its time stamp.
#
# For the rest of the build and for packaging:
#   EKAPI_GENERATED_DIR           the include folder of the tree's own code: a
#                                 generated file is included by the path that
#                                 names its origin ("api/ekapi_routines.h")
#   EKAPI_PUBLIC_INCLUDE_DIR      ${EKAPI_GENERATED_DIR}/api, where the outputs
#                                 lie: a user program's include folder, in
#                                 which it finds ekapi.h and ekapi.inc as it
#                                 does once they are installed
#   EKAPI_C_HEADER                ekapi.h
#   EKAPI_FORTRAN_MODULE_SOURCE   ekapi.f90, the module's source
#   EKAPI_F77_INCLUDE             ekapi.inc
#   EKAPI_FORTRAN_MODULE_DIR      where the build's compiled ekapi.mod lies
#   EKAPI_EXPORTS_SOURCE          ekapi_exports.cpp, the export layer; it includes
#                                 ekapi_routines.h (the implementations' declarations,
#                                 which the implementations include too) and
#                                 ekapi_trace.h (how the trace shows each routine)
#   EKAPI_ENTRIES_HEADER          ekapi_entries.h, the user-program table and the
#                                 calls into its entry routines
#   EKAPI_ENTRY_CALLS             ekapi_entry_calls.inc, those calls' definitions
#   EKAPI_SCRIPT_VERBS_TABLE      script_verbs.toml, the script's verbs
#   EKAPI_SCRIPT_VERBS_GENERATOR  what writes the runner's include and the manual's
#                                 chapter "Running and scripting" from it
#   target ekapi_generated        builds the headers and the module source
#   ekapi_generate(KIND OUTPUT)   generates one more output of the table

find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)

set(EKAPI_TABLE ${CMAKE_CURRENT_LIST_DIR}/ekapi.toml)
set(EKAPI_GENERATOR ${CMAKE_CURRENT_LIST_DIR}/generate.py)
file(GLOB EKAPI_GENERATOR_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.py)

set(EKAPI_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set(EKAPI_PUBLIC_INCLUDE_DIR ${EKAPI_GENERATED_DIR}/api)
set(EKAPI_C_HEADER ${EKAPI_PUBLIC_INCLUDE_DIR}/ekapi.h)
set(EKAPI_FORTRAN_MODULE_SOURCE ${EKAPI_PUBLIC_INCLUDE_DIR}/ekapi.f90)
set(EKAPI_F77_INCLUDE ${EKAPI_PUBLIC_INCLUDE_DIR}/ekapi.inc)
set(EKAPI_FORTRAN_MODULE_DIR ${CMAKE_BINARY_DIR}/modules)
set(EKAPI_ROUTINES_HEADER ${EKAPI_PUBLIC_INCLUDE_DIR}/ekapi_routines.h)
set(EKAPI_TRACE_TABLE ${EKAPI_PUBLIC_INCLUDE_DIR}/ekapi_trace.h)
set(EKAPI_EXPORTS_SOURCE ${EKAPI_PUBLIC_INCLUDE_DIR}/ekapi_exports.cpp)
set(EKAPI_ENTRIES_HEADER ${EKAPI_PUBLIC_INCLUDE_DIR}/ekapi_entries.h)
set(EKAPI_ENTRY_CALLS ${EKAPI_PUBLIC_INCLUDE_DIR}/ekapi_entry_calls.inc)

# Adds the rule that writes OUTPUT with the emitter KIND of api/generate.py.
# Further arguments go to the generator as they are.
function(ekapi_generate kind output)
  add_custom_command(OUTPUT ${output}
    COMMAND Python3::Interpreter ${EKAPI_GENERATOR} ${EKAPI_TABLE} ${kind} ${output}
            --version ${PROJECT_VERSION} ${ARGN}
    DEPENDS ${EKAPI_TABLE} ${EKAPI_GENERATOR_SOURCES}
    COMMENT "Generating ${kind} from the API table"
    VERBATIM)
endfunction()

ekapi_generate(c-header ${EKAPI_C_HEADER})
ekapi_generate(fortran-module ${EKAPI_FORTRAN_MODULE_SOURCE})
ekapi_generate(f77-include ${EKAPI_F77_INCLUDE})
ekapi_generate(routines-header ${EKAPI_ROUTINES_HEADER})
ekapi_generate(trace-table ${EKAPI_TRACE_TABLE})
ekapi_generate(exports ${EKAPI_EXPORTS_SOURCE})
ekapi_generate(entries-header ${EKAPI_ENTRIES_HEADER})
ekapi_generate(entry-calls ${EKAPI_ENTRY_CALLS})

# The script runner's verbs and bounds, included as "api/script_verbs.h".
set(EKAPI_SCRIPT_VERBS_TABLE ${CMAKE_CURRENT_LIST_DIR}/script_verbs.toml)
set(EKAPI_SCRIPT_VERBS_GENERATOR ${CMAKE_CURRENT_LIST_DIR}/emit_script_verbs.py)
set(EKAPI_SCRIPT_VERBS_HEADER ${EKAPI_GENERATED_DIR}/api/script_verbs.h)
add_custom_command(OUTPUT ${EKAPI_SCRIPT_VERBS_HEADER}
  COMMAND Python3::Interpreter ${EKAPI_SCRIPT_VERBS_GENERATOR} ${EKAPI_SCRIPT_VERBS_TABLE}
          ${EKAPI_SCRIPT_VERBS_HEADER}
  DEPENDS ${EKAPI_SCRIPT_VERBS_TABLE} ${EKAPI_SCRIPT_VERBS_GENERATOR} ${CMAKE_CURRENT_LIST_DIR}/written_file.py
  COMMENT "Generating the script runner's verbs from the verb table"
  VERBATIM)
set_source_files_properties(${EKAPI_EXPORTS_SOURCE} PROPERTIES SKIP_AUTOMOC ON)
add_custom_target(ekapi_generated ALL
  DEPENDS ${EKAPI_C_HEADER} ${EKAPI_FORTRAN_MODULE_SOURCE} ${EKAPI_F77_INCLUDE} ${EKAPI_ROUTINES_HEADER}
          ${EKAPI_TRACE_TABLE} ${EKAPI_ENTRIES_HEADER} ${EKAPI_ENTRY_CALLS} ${EKAPI_SCRIPT_VERBS_HEADER})
