// Returns a constant 0 and reads or changes no state.
int wrenPchAnchor() {
  return 0;
}
