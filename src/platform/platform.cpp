// Placeholder translation unit so the platform library always has a source.
