#pragma once

// Angles are radians in the database and degrees in drawing files. The
// degrees written for an angle read back as the same radians; of the values
// that do, the one with the shortest text is taken, which is the text a
// file read before had, so loading and saving keeps the file's angles.
double acdbDxfDegreesToRadians(double degrees);
double acdbDxfRadiansToDegrees(double radians);
