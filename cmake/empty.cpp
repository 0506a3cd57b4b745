// The platform library has no code of its own: it is made of the folder libraries.
