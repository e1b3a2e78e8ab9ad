#pragma once

#include <QPixmap>

// The program's logo: a thrown body's dotted path with its velocity arrow over a pair of axes.
QPixmap logoVelotrax(int mida = 100);
