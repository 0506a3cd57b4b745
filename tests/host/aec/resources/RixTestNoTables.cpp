// A shared object that is no resource module: it exports something else.
extern "C" int rixSomethingElse() { return 42; }
