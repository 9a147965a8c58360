// The fake services of tests/support are compiled into this library.
