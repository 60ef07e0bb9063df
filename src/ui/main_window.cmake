# Main window sources: target_sources(torvane_ui PRIVATE ...)
