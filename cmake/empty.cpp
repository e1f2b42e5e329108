// Keeps a library valid while its folders hold no source.
