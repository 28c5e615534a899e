#pragma once
/* The C interface of the outside SDKs (analytics, crash log, remote configuration and their app
 * bootstrap) as the framework binds it at run time from the optional library OVRA_SDK_LIBRARY_FILE in
 * the program's own directory. A library providing it exports every function below.
 *
 * Strings are UTF-8 and NUL-terminated; the SDK copies what it keeps. Completion callbacks may run on
 * any thread of the SDK, exactly once per call. */
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define OVRA_SDK_LIBRARY_FILE "libovra_sdk.so"
#define OVRA_SDK_ABI_VERSION 1

/* Dependency status of the bootstrap. */
#define OVRA_SDK_DEPENDENCIES_AVAILABLE 0
#define OVRA_SDK_DEPENDENCIES_UNAVAILABLE_DISABLED 1
#define OVRA_SDK_DEPENDENCIES_UNAVAILABLE_MISSING 2
#define OVRA_SDK_DEPENDENCIES_UNAVAILABLE_OTHER 3

/* Kinds of ovra_sdk_value. */
#define OVRA_SDK_VALUE_NONE 0
#define OVRA_SDK_VALUE_INT 1
#define OVRA_SDK_VALUE_DOUBLE 2
#define OVRA_SDK_VALUE_TEXT 3

typedef struct ovra_sdk_value {
    const char* key;
    int32_t type; /* OVRA_SDK_VALUE_... */
    int64_t int_value;
    double double_value;
    const char* text_value; /* TEXT only */
} ovra_sdk_value;

typedef void (*ovra_sdk_completion)(void* context, int32_t result);

/* OVRA_SDK_ABI_VERSION of the library. */
typedef int32_t (*ovra_sdk_abi_version_fn)(void);

/* Bootstrap: checks (and fixes) the SDK's dependencies and answers the status through `done`; then
 * create_default_app sets up the SDK's app. */
typedef void (*ovra_sdk_check_dependencies_fn)(ovra_sdk_completion done, void* context);
typedef void (*ovra_sdk_create_default_app_fn)(void);

/* Analytics. NULL screen name: no current screen; NULL class: none. Parameters of kind NONE are sent
 * empty. */
typedef void (*ovra_analytics_set_current_screen_fn)(const char* screen_name, const char* screen_class);
typedef void (*ovra_analytics_log_event_fn)(const char* name, const ovra_sdk_value* parameters, size_t count);

/* Crash log: one line. */
typedef void (*ovra_crashlytics_log_fn)(const char* message);

/* Remote configuration. Defaults are INT or TEXT values. fetch answers 1 (success) or 0 through
 * `done`; activate answers 1 when fetched values became active. The fetch time is in Unix
 * milliseconds (0: never). get_string writes at most size - 1 bytes and a NUL, and answers the full
 * length of the text. Missing keys read as 0 and "". */
typedef void (*ovra_remote_config_set_defaults_fn)(const ovra_sdk_value* defaults, size_t count);
typedef void (*ovra_remote_config_fetch_fn)(int64_t cache_expiration_seconds, ovra_sdk_completion done, void* context);
typedef int32_t (*ovra_remote_config_activate_fn)(void);
typedef int32_t (*ovra_remote_config_last_fetch_successful_fn)(void);
typedef int64_t (*ovra_remote_config_fetch_time_ms_fn)(void);
typedef int64_t (*ovra_remote_config_get_long_fn)(const char* key);
typedef size_t (*ovra_remote_config_get_string_fn)(const char* key, char* buffer, size_t size);

#ifdef __cplusplus
}
#endif
