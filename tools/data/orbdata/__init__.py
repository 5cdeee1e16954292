"""Builds the program's shipped catalogues from public source packages."""
