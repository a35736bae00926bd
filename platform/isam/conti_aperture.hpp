#pragma once
// What the opening and building of archives in this process came to so far: archives built
// (ais_build done), opens that took the archive's sidecar and lock afresh (not an archive kept
// open by the run scope), and connections to an archive file opened afresh (SQLite reading the
// file's schema and setting up its log, where a kept connection is only taken again). A run's
// fixed cost is measured by the counts before and after it.

namespace kal::isam {

struct ContiAperture {
    long costruzioni = 0;
    long apertureNuove = 0;
    long connessioniNuove = 0;
};
ContiAperture contiAperture();

}  // namespace kal::isam
