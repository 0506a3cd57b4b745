// Loads DXF files with node's dxf-parser and prints the seconds each took
// (reading the file and parsing it): "SECONDS ENTITIES PATH".
// Run with NODE_PATH naming the node_modules folder dxf-parser is in.
const fs = require('fs');
const DxfParser = require('dxf-parser');

for (const path of process.argv.slice(2)) {
    const start = process.hrtime.bigint();
    const text = fs.readFileSync(path, 'utf8');
    const dxf = new DxfParser().parseSync(text);
    const seconds = Number(process.hrtime.bigint() - start) / 1e9;
    const entities = dxf && dxf.entities ? dxf.entities.length : 0;
    console.log(`${seconds.toFixed(3)} ${entities} ${path}`);
}
