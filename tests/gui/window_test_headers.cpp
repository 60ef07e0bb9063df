// Compiled only to make the precompiled Qt headers that the window tests share.
