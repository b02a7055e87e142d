// The library that carries the pictures of icons 128 and 129 as Qt resources (":/icons/...");
// qt_add_resources adds them, and this file only gives the library a source of its own.
