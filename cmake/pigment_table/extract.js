// Writes the pigment model's data as C++ constants, by asking the `mixbox` package for it.
// Usage: node extract.js <output>, in a folder where the package is installed.
const fs = require('fs');
const mixbox = require('mixbox');

const Side = 64;

// The first three concentrations at each point of the RGB grid, a byte each, red varying fastest.
let table = '';
for (let b = 0; b < Side; ++b) {
    for (let g = 0; g < Side; ++g) {
        table += '"';
        for (let r = 0; r < Side; ++r) {
            const latent = mixbox.floatRgbToLatent(r / (Side - 1), g / (Side - 1), b / (Side - 1));
            for (const c of latent.slice(0, 3)) table += '\\' + Math.round(c * 255).toString(8);
        }
        table += '"\n';
    }
}

// The colour of a sum of primaries. The package clamps its result, so ask for a small share of it on
// top of mid grey; the polynomial is a homogeneous cubic, and scales back exactly.
function cubic(primaries) {
    const share = 0.05;
    const latent = [0, 0, 0, 0, 0.5, 0.5, 0.5];
    for (const primary of primaries) latent[primary] += share;
    return mixbox.latentToFloatRgb(latent).map((channel) => (channel - 0.5) / share ** 3);
}

// The coefficient of c[i] c[j] c[k] for i <= j <= k, by the polarisation identity.
let terms = '';
for (let i = 0; i < 4; ++i) {
    for (let j = i; j < 4; ++j) {
        for (let k = j; k < 4; ++k) {
            const repeats = i === k ? 6 : i === j || j === k ? 2 : 1;
            const added = [[i, j, k], [i], [j], [k]].map(cubic);
            const taken = [[i, j], [i, k], [j, k]].map(cubic);
            const sum = (colors, channel) => colors.reduce((total, color) => total + color[channel], 0);
            const rgb = [0, 1, 2].map((channel) => (sum(added, channel) - sum(taken, channel)) / repeats);
            terms += `{${rgb.map((value) => value.toFixed(8) + 'f').join(', ')}},\n`;
        }
    }
}

fs.writeFileSync(process.argv[2], `// Data of Mixbox 2.0, (c) Secret Weapons, CC BY-NC 4.0.
constexpr int TableSide = ${Side};
const unsigned char Table[] =
${table};
constexpr float Terms[][3] = {
${terms}};
`);
