# GUI tests (Qt Test, offscreen)
